#include "frmorkest6f7.h"

#include "frmorkest5.h"

frmOrkest6f7::frmOrkest6f7()
    : LessonPage({
          .heading = "Een woordje uitleg over de MENSELIJKE STEM : ARTICULATIE",
          .headingWidth = 11295,
          .image1 = {{1920, 5160, 3255, 2895}, "frmorkest6f7.Image1.gif", true},
          .image2 = {{7080, 5160, 4455, 2895}, "frmorkest6f7.Image2.wmf"},
          .leaveCaption = "&Sluiten",
          // The chapter ends with the waltz as the background piece.
          .leave = [] {
              Go::createAndShow<frmOrkest5>();
              Muziek::SetAchtergrond(QStringLiteral("\\Geluid\\wals2.mid"));
              Muziek::WisselMuziek();
          },
          .first = First::WordList,
      })
{
}
