// The ribbon status bar and its text panes (the class library's
// CMFCRibbonStatusBar and CMFCRibbonStatusBarPane), over wxStatusBar.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/statusbr.h>

#include "platform/framework/core/CommandIds.h"

class CMDIFrameWndEx;
class CMFCRibbonStatusBar;
class CMFCVisualManager;

class CMFCRibbonStatusBarPane {
public:
    // `isStatic`: the pane does not react to clicks.
    CMFCRibbonStatusBarPane(unsigned id, const std::string& text, bool isStatic);

    unsigned GetID() const { return m_id; }
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    bool IsStatic() const { return m_static; }
    // The text whose width sets the pane's width.
    void SetAlmostLargeText(const std::string& text) { m_almostLargeText = text; }
    const std::string& GetAlmostLargeText() const { return m_almostLargeText; }
    // Recomputes the width from the almost-large text.
    void OnCalcTextSize();
    int GetWidth() const { return m_width; }
    // Paints the pane's text now, without waiting for the message loop.
    void Redraw();

private:
    friend class CMFCRibbonStatusBar;
    unsigned m_id;
    std::string m_text;
    bool m_static;
    std::string m_almostLargeText;
    int m_width = -1;
    CMFCRibbonStatusBar* m_bar = nullptr;
    int m_field = -1;
};

class CMFCRibbonStatusBar : public wxStatusBar {
public:
    CMFCRibbonStatusBar();
    ~CMFCRibbonStatusBar() override;

    bool Create(CMDIFrameWndEx* frame, unsigned long style = 0, unsigned id = AFX_IDW_STATUS_BAR);

    // Takes ownership; `label` names the pane in the status bar's
    // customisation menu.
    void AddElement(CMFCRibbonStatusBarPane* pane, const std::string& label, bool visible = true);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    CMFCRibbonStatusBarPane* GetElement(int index) const;
    const std::string& GetLabel(int index) const { return m_labels.at(static_cast<size_t>(index)); }

    void ApplyLook(const CMFCVisualManager& look);
    void RefreshPane(CMFCRibbonStatusBarPane* pane, bool now);

private:
    void Relayout();
    void OnPaint(wxPaintEvent& event);

    CMDIFrameWndEx* m_frame = nullptr;
    std::vector<std::unique_ptr<CMFCRibbonStatusBarPane>> m_panes;
    std::vector<std::string> m_labels;
    std::vector<bool> m_visible;
};
