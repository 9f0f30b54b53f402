#include "frmorkest6e9.h"

#include "frmorkest6e10.h"

frmOrkest6e9::frmOrkest6e9()
    : ScoreGallery({
          .frames = Frames::ThreeTall,
          .files = {"\\partit08.gif", "\\partit09.gif", "\\partit10.gif"},
          .leaveCaption = "&Verder",
          .next = [] { Go::createAndShow<frmOrkest6e10>(); },
      })
{
}
