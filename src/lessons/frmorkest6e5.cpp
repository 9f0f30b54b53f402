#include "frmorkest6e5.h"

#include "frmorkest6e6.h"

frmOrkest6e5::frmOrkest6e5()
    : LessonPage({
          .heading = "Een woordje uitleg over het STEMMEN :",
          .image1 = {{8040, 5160, 3495, 3015}, "frmorkest6e5.Image1.gif"},
          .image2 = {{1920, 5160, 3255, 2895}, "frmorkest6e5.Image2.gif", true},
          .leaveCaption = "&Verder",
          .leave = [] {
              Muziek::StopEffect();
              Go::createAndShow<frmOrkest6e6>();
          },
      })
{
}

// The numbers stand around the drawing, partly over its edges.
void frmOrkest6e5::extras()
{
    hint(Label1, QStringLiteral("Klik op het RODE getal om het geluid van die metronoom te beluisteren"),
         {5280, 5160, 2295, 1935});
    // "90" and "190" play the recordings at 92 and 192 beats a minute.
    soundLabels<frmOrkest6e5>({
        {&frmOrkest6e5::lbl40, "40", {7920, 5400, 615, 735}, "\\Geluid\\metronoom40.mid"},
        {&frmOrkest6e5::lbl90, "90", {10080, 5040, 615, 735}, "\\Geluid\\metronoom92.mid"},
        {&frmOrkest6e5::lbl190, "190", {10680, 6240, 975, 735}, "\\Geluid\\metronoom192.mid"},
        {&frmOrkest6e5::lbl240, "240", {10560, 7080, 975, 735}, "\\Geluid\\metronoom240.mid"},
    });
}
