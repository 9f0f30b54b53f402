#include "frmorkest6e7.h"

#include "frmorkest6e8.h"

frmOrkest6e7::frmOrkest6e7()
    : ScoreGallery({
          .frames = Frames::ThreeTall,
          .files = {"\\partit01.gif", "\\partit02.gif", "\\partit03.gif"},
          .leaveCaption = "&Verder",
          .next = [] { Go::createAndShow<frmOrkest6e8>(); },
      })
{
}
