#include "frmorkest6f2.h"

#include "frmorkest6f3.h"

frmOrkest6f2::frmOrkest6f2()
    : LessonPage({
          .heading = "Een woordje uitleg over de MENSELIJKE STEM : ADEM",
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6f2.Image1.jpg", true},
          .image2 = {{7080, 5160, 4455, 2895}, "frmorkest6f2.Image2.wmf"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6f3>(); },
          .first = First::WordList,
      })
{
}
