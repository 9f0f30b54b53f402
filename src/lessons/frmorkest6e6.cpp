#include "frmorkest6e6.h"

#include "frmorkest6e4.h"

frmOrkest6e6::frmOrkest6e6()
    : LessonPage({
          .heading = "Een woordje uitleg over het STEMMEN :",
          .image1 = {{7680, 5160, 3255, 2295}, "frmorkest6e6.Image1.gif"},
          .image2 = {{1920, 5160, 3255, 2895}, "frmorkest6e6.Image2.gif", true},
          .leaveCaption = "&Sluiten",
          .leave = [] {
              Muziek::StopEffect();
              Go::createAndShow<frmOrkest6e4>();
              Muziek::NaHetLuisteren();
          },
      })
{
}

void frmOrkest6e6::extras()
{
    hint(Label1, QStringLiteral("Klik op het RODE letter om de toon van die stemvork te beluisteren"),
         {5400, 5160, 1935, 2175});
    // A to D in a column left of the drawing, E to G right of it.
    soundLabels<frmOrkest6e6>({
        {&frmOrkest6e6::lblA, "A", {7320, 5160, 495, 735}, "\\Geluid\\stemvorka.mid"},
        {&frmOrkest6e6::lblB, "B", {7320, 5880, 495, 735}, "\\Geluid\\stemvorkb.mid"},
        {&frmOrkest6e6::lblC, "C", {7320, 6600, 495, 735}, "\\Geluid\\stemvorkc.mid"},
        {&frmOrkest6e6::lblD, "D", {7320, 7320, 495, 615}, "\\Geluid\\stemvorkd.mid"},
        {&frmOrkest6e6::lblE, "E", {11040, 5160, 615, 735}, "\\Geluid\\stemvorke.mid"},
        {&frmOrkest6e6::lblF, "F", {11040, 5880, 495, 735}, "\\Geluid\\stemvorkf.mid"},
        {&frmOrkest6e6::lblG, "G", {11040, 6600, 495, 735}, "\\Geluid\\stemvorkg.mid"},
    });
    hint(Label3, QStringLiteral("zo'n trilling klinkt niet erg luid, dus moet je zeer goed luisteren !"),
         {7920, 7440, 3855, 615}, 12);
}
