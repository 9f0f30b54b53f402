#include "frmorkest6e.h"

#include "frmorkest6e2.h"

frmOrkest6e::frmOrkest6e()
    : LessonPage({
          .heading = "Een woordje uitleg over de DIRIGENT:",
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6e.Image1.jpg"},
          .image2 = {{7200, 5280, 4455, 2895}, "frmorkest6e.Image2.gif"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6e2>(); },
      })
{
}
