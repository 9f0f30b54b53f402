#include "frmorkest6e8.h"

#include "frmorkest6e9.h"

frmOrkest6e8::frmOrkest6e8()
    : ScoreGallery({
          .frames = Frames::Four,
          .files = {"\\partit04.gif", "\\partit05.gif", "\\partit06.gif", "\\partit07.gif"},
          .leaveCaption = "&Verder",
          .next = [] { Go::createAndShow<frmOrkest6e9>(); },
      })
{
}
