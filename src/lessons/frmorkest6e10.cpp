#include "frmorkest6e10.h"

#include "frmorkest6e3.h"

frmOrkest6e10::frmOrkest6e10()
    : ScoreGallery({
          .frames = Frames::Four,
          .files = {"\\partit11.gif", "\\partit12.gif", "\\partit13.gif", "\\partit14.gif"},
          .leaveCaption = "&Sluiten",
          .next = [] { Go::createAndShow<frmOrkest6e3>(); },
      })
{
}
