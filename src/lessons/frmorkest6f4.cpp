#include "frmorkest6f4.h"

#include "frmorkest6f5.h"

frmOrkest6f4::frmOrkest6f4()
    : LessonPage({
          .heading = "Een beetje uitleg over de MENSELIJKE STEM : STEMREGISTERS",
          .headingWidth = 11295,
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6f4.Image1.gif", true},
          .image2 = {{6960, 5160, 4575, 2895}, "frmorkest6f4.Image2.wmf"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6f5>(); },
          .first = First::WordList,
      })
{
}
