\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% Early twentieth century: the tune of Scott Joplin's ragtime
% "The Entertainer" (1902), with the stride bass of the left hand.
#(set-global-staff-size 15)
\markup \fill-line { \line { \italic "The Entertainer" \hspace #1 \fontsize #-2 "S. Joplin" } }
rechts = \relative c' { \clef treble \key c \major \time 2/4 \partial 8
  d16 dis | e16 c'8 e,16 c'8 e,16 c'~ | c4~ c16 c d dis | e c d e~ e b d8 | c4. d,16 dis | }
links = { \clef bass \key c \major \time 2/4 \partial 8
  r8 | c8 <e g c'> g, <e g c'> | c8 <e g c'> e <g c'> | g,8 <f g b> d <f g b> | c8 <e g c'> c4 | }
\score {
  \new PianoStaff << \new Staff \rechts \new Staff \links >>
  \layout { \context { \Score \remove "Bar_number_engraver" } }
}
