// CArchive: the direction of a document's Serialize and the file under it.
// The editor reads and writes the file directly, so the archive keeps no
// buffer of its own.
#pragma once

#include "platform/framework/core/File.h"

class CDocument;

class CArchive {
public:
    enum Mode { load = 1, store = 0 };

    CArchive(CFile* file, Mode mode) : m_file(file), m_mode(mode) {}

    BOOL IsLoading() const { return m_mode == load; }
    BOOL IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_file; }

    CDocument* m_pDocument = nullptr;

private:
    CFile* m_file;
    Mode m_mode;
};
