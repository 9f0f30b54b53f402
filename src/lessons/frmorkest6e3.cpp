#include "frmorkest6e3.h"

#include "frmorkest6e4.h"
#include "frmorkest6e7.h"

// Image1 is the picture on the right here, Image2 the framed one on the left.
frmOrkest6e3::frmOrkest6e3()
    : LessonPage({
          .heading = "Een woordje uitleg over de PARTITUUR :",
          .image1 = {{7920, 5160, 3615, 2895}, "frmorkest6e3.Image1.gif"},
          .image2 = {{1920, 5160, 3255, 2895}, "frmorkest6e3.Image2.gif", true},
          .leaveCaption = "&Verder",
          .leave = [] { Go::createAndShow<frmOrkest6e4>(); },
      })
{
}

void frmOrkest6e3::extras()
{
    hint(Label1, QStringLiteral("Klik op de partituur om voorbeelden van partituren te bekijken."),
         {5400, 5280, 2295, 1935});
    on(Image1.get(), &Image::Click, &frmOrkest6e3::Image1_Click);
}

void frmOrkest6e3::Image1_Click()
{
    Go::createAndShow<frmOrkest6e7>();
    unload();
}
