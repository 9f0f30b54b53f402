#include "frmorkest6e2.h"

#include "frmorkest6e3.h"

frmOrkest6e2::frmOrkest6e2()
    : LessonPage({
          .heading = "Nog wat meer uitleg over de DIRIGENT:",
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6e2.Image1.gif"},
          .image2 = {{7080, 5160, 4455, 2895}, "frmorkest6e2.Image2.wmf"},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6e3>(); },
      })
{
}
