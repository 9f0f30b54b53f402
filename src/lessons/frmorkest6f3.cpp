#include "frmorkest6f3.h"

#include "frmorkest6f4.h"

frmOrkest6f3::frmOrkest6f3()
    : LessonPage({
          .heading = "Een woordje uitleg over de MENSELIJKE STEM : STEMBANDEN",
          .headingWidth = 11295,
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6f3.Image1.jpg", true},
          .image2 = {{6960, 5160, 4575, 2895}, "frmorkest6f3.Image2.gif"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6f4>(); },
          .first = First::WordList,
      })
{
}
