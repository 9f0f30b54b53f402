#include "frmorkest6e4.h"

#include "frmorkest5.h"
#include "frmorkest6e5.h"

// Image1 is the picture on the right here, Image2 the framed one on the left. The body text
// is shorter than on other pages, to leave room for the hint under it.
frmOrkest6e4::frmOrkest6e4()
    : LessonPage({
          .heading = "Een woordje uitleg over het STEMMEN :",
          .bodyHeight = 3495,
          .image1 = {{7080, 5160, 4455, 2775}, "frmorkest6e4.Image1.gif"},
          .image2 = {{1920, 5280, 3255, 2775}, "frmorkest6e4.Image2.gif", true},
          .leaveCaption = "&Sluiten",
          .leave = [] { Go::createAndShow<frmOrkest5>(); },
      })
{
}

void frmOrkest6e4::extras()
{
    hint(Label1, QStringLiteral("Klik op de hoed van de dirigent voor meer uitleg hierover."), {360, 4800, 11175, 375});
    on(Image1.get(), &Image::Click, &frmOrkest6e4::Image1_Click);
}

// Into the listening screens: the background music falls silent while the child listens.
void frmOrkest6e4::Image1_Click()
{
    Go::createAndShow<frmOrkest6e5>();
    Muziek::StilOmTeLuisteren();
    unload();
}
