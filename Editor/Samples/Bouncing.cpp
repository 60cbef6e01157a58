// A ball that falls, bounces three times and rolls out of the picture.
// Compile builds it for previewing; the result page opens below the script.

#include "quillaby.h"

const int kFrames = 240;      // ten seconds at 24 frames per second
const double kGravity = 0.35;
const double kBounce = 0.62;  // the part of its speed the ball keeps

struct Ball
{
    double x = 40.0, y = 20.0;
    double dx = 2.5, dy = 0.0;
    int radius = 18;
};

void Animate(Scene& scene)
{
    Ball ball;
    scene.SetBackground(RGB(235, 242, 250));
    for (int frame = 0; frame < kFrames; ++frame)
    {
        ball.dy += kGravity;
        ball.x += ball.dx;
        ball.y += ball.dy;
        if (ball.y + ball.radius > scene.Height())
        {
            ball.y = scene.Height() - ball.radius;
            ball.dy = -ball.dy * kBounce;
        }
        scene.Clear();
        scene.Circle(ball.x, ball.y, ball.radius, RGB(220, 60, 40));
        scene.Text(10, 10, "Bouncing");  /* a label in the corner */
        scene.NextFrame();
    }
}
