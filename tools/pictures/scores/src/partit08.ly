\version "2.24.0"
\include "common.ily"
\paper { system-count = #2 }
% A classical string score: the opening of Mozart's "Eine kleine
% Nachtmusik" (1787), all four parts in octaves.
#(set-global-staff-size 15)
\paper { system-system-spacing.basic-distance = #14 }
\markup \fill-line { \column \center-align { \italic "Eine kleine Nachtmusik" \fontsize #-2 "Allegro" } }
thema = { g'4 r8 d' g'4 r8 d' | g'8 d' g' b' d''4 r | \break
          c''4 r8 a' c''4 r8 a' | c''8 a' fis' a' d'4 r \bar "|" }
glob = { \key g \major \time 4/4 }
\score {
  \new StaffGroup <<
    \new Staff \with { instrumentName = "Vl. I" } { \glob \thema }
    \new Staff \with { instrumentName = "Vl. II" } { \glob \thema }
    \new Staff \with { instrumentName = "Vla." } { \glob \clef alto \transpose c' c \thema }
    \new Staff \with { instrumentName = "Vc. Cb." } { \glob \clef bass \transpose c' c, \thema }
  >>
  \layout { indent = 9\mm short-indent = 9\mm
    \context { \Score \remove "Bar_number_engraver" }
    \context { \Staff \override InstrumentName.font-size = #-2 } }
}
