\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% A baroque score for strings and continuo: Pachelbel's Canon in D.
#(set-global-staff-size 15)
\markup \fill-line { \line { \italic "Canon" \hspace #1 \fontsize #-2 "J. Pachelbel" } }
grond = \relative c { d4 a b fis | g d g a | }
vi = \relative c'' { \key d \major \time 4/4 R1*2 | fis4 e d cis | b a b cis | d cis b a }
vii = \relative c'' { \key d \major \time 4/4 R1*4 | fis4 e d cis }
viii = \relative c''' { \key d \major \time 4/4 R1*5 }
bc = { \clef bass \key d \major \time 4/4 \grond \grond d4 a b fis \bar "|" }
\score {
  <<
    \new StaffGroup <<
      \new Staff \with { instrumentName = \markup \italic "Vl. I" } \vi
      \new Staff \with { instrumentName = \markup \italic "Vl. II" } \vii
      \new Staff \with { instrumentName = \markup \italic "Vl. III" } \viii
    >>
    \new Staff \with { instrumentName = \markup \italic "B. c." } \bc
  >>
  \layout { indent = 10\mm \context { \Score \remove "Bar_number_engraver" } }
}
