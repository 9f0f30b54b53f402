\version "2.24.0"
\include "common.ily"
% A full orchestral score in the manner of Beethoven's Ninth: the
% "Ode to Joy" tune in flute, oboe and first violins.
#(set-global-staff-size 10)
\markup \fill-line { \column \center-align { \italic \fontsize #3 "Freude, schöner Götterfunken" \fontsize #0 "L. van Beethoven" } }
glob = { \key d \major \time 4/4 }
wijs = \relative c' { fis4 fis g a | a g fis e | d d e fis | fis4. e8 e2 \bar "|" }
\score {
  <<
    \new StaffGroup <<
      \new Staff \with { instrumentName = "Fl." } { \glob \transpose c c' \wijs }
      \new Staff \with { instrumentName = "Ob." } { \glob \wijs }
      \new Staff \with { instrumentName = "Cl." } { \glob a'1 | a' | a'2 a' | a'1 }
      \new Staff \with { instrumentName = "Fg." } { \glob \clef bass d2 d | a,2 a, | d2 a, | a,1 }
    >>
    \new StaffGroup <<
      \new Staff \with { instrumentName = "Cor." } { \glob d'1 | e' | d'2 e' | e'1 }
      \new Staff \with { instrumentName = "Tr." } { \glob d''1 | a' | d''2 a' | a'1 }
      \new Staff \with { instrumentName = "Timp." } { \glob \clef bass d4 r d r | a,4 r a, r | d4 r a, r | a,1:32 }
    >>
    \new StaffGroup <<
      \new Staff \with { instrumentName = "Vl. I" } { \glob \wijs }
      \new Staff \with { instrumentName = "Vl. II" } { \glob d'2 d' | cis'2 cis' | d'2 cis' | cis'1 }
      \new Staff \with { instrumentName = "Vla." } { \glob \clef alto a2 a | a2 a | fis2 e | e1 }
      \new Staff \with { instrumentName = "Vc." } { \glob \clef bass d2 d | a,2 a, | d2 a, | a,1 }
      \new Staff \with { instrumentName = "Cb." } { \glob \clef bass d2 d | a,2 a, | d2 a, | a,1 }
    >>
  >>
  \layout { indent = 8\mm
    \context { \Score \remove "Bar_number_engraver" }
    \context { \Staff \override InstrumentName.font-size = #0 } }
}
