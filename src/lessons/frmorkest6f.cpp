#include "frmorkest6f.h"

#include "frmorkest6f2.h"

frmOrkest6f::frmOrkest6f()
    : LessonPage({
          .heading = "Een woordje uitleg over de MENSELIJKE STEM :",
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6f.Image1.gif", true},
          .image2 = {{7080, 5160, 4455, 2895}, "frmorkest6f.Image2.wmf"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6f2>(); },
          .first = First::WordList,
      })
{
}
