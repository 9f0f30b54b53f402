#include "frmorkest6f5.h"

#include "frmorkest6f5b.h"
#include "frmorkest6f6.h"

frmOrkest6f5::frmOrkest6f5()
    : LessonPage({
          .heading = "Een beetje uitleg over de MENSELIJKE STEM : STEMSOORTEN",
          .headingWidth = 11295,
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6f5.Image1.gif", true},
          .image2 = {{7080, 5160, 4455, 2895}, "frmorkest6f5.Image2.wmf"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6f6>(); },
          .first = First::WordList,
      })
{
}

// The hint overlaps the drawing's left part and lies over it.
void frmOrkest6f5::extras()
{
    hint(Label1, QStringLiteral("Klik op de tekening en beluister enkele zangstemmen"), {5400, 6120, 3015, 1095});
    on(Image2.get(), &Image::Click, &frmOrkest6f5::Image2_Click);
}

// Into the voice types: the background falls silent while the child listens.
void frmOrkest6f5::Image2_Click()
{
    Go::createAndShow<frmOrkest6f5b>();
    Muziek::StilOmTeLuisteren();
    unload();
}
