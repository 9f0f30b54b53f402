\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% A romantic score: the cor anglais melody of the Largo from Dvořák's
% "New World" symphony (1893) over muted strings.
#(set-global-staff-size 13)
\markup \fill-line { \column \center-align { \italic \fontsize #2 "Largo" \fontsize #-1 "A. Dvořák" } }
glob = { \key des \major \time 4/4 }
\score {
  <<
    \new Staff \with { instrumentName = "C. i." }
      { \glob f'4.(\p aes'8 aes'2) | f'4.( ees'8 des'2) | ees'4( f' aes' f') | ees'2.~ ees'4 \bar "|" }
    \new StaffGroup <<
      \new Staff \with { instrumentName = "Vl. I" } { \glob aes'1\pp | aes'1 | aes'2 c'' | c''1 }
      \new Staff \with { instrumentName = "Vl. II" } { \glob f'1\pp | f'1 | f'2 ees' | ees'1 }
      \new Staff \with { instrumentName = "Vla." } { \glob \clef alto des'1\pp | des'1 | des'2 aes | aes1 }
      \new Staff \with { instrumentName = "Vc." } { \glob \clef bass aes1\pp | aes1 | aes2 ges | ges1 }
      \new Staff \with { instrumentName = "Cb." } { \glob \clef bass des1\pp | des1 | des2 aes, | aes,1 }
    >>
  >>
  \layout { indent = 8\mm
    \context { \Score \remove "Bar_number_engraver" }
    \context { \Staff \override InstrumentName.font-size = #-1 } }
}
