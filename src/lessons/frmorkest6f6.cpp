#include "frmorkest6f6.h"

#include "frmorkest6f7.h"

frmOrkest6f6::frmOrkest6f6()
    : LessonPage({
          .heading = "Een woordje uitleg over de MENSELIJKE STEM : RESONANTIE",
          .headingWidth = 11295,
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6f6.Image1.gif", true},
          .image2 = {{7080, 5160, 4455, 2895}, "frmorkest6f6.Image2.wmf"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6f7>(); },
          .first = First::WordList,
      })
{
}
