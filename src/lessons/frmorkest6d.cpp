#include "frmorkest6d.h"

#include "frmorkest7d.h"

frmOrkest6d::frmOrkest6d()
    : LessonPage({
          .heading = "Een woordje uitleg over de OVERIGE INSTRUMENTEN :",
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6d.Image1.jpg", true},
          .image2 = {{7080, 5160, 4335, 2895}, "frmorkest6d.Image2.wmf"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest7d>(); },
          .first = First::WordList,
      })
{
}
