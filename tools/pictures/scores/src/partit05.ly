\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% Baroque keyboard music: the Minuet in G from the notebook that
% J.S. Bach made for Anna Magdalena (now credited to Christian Petzold).
#(set-global-staff-size 15)
\markup \fill-line { \line { \italic "Menuet" \hspace #1 \fontsize #-2 "(clavecimbel)" } }
rechts = \relative c'' { \clef treble \key g \major \time 3/4
  d4 g,8 a b c | d4 g, g | e' c8 d e fis | g4 g, g |
  c4 d8 c b a | b4 c8 b a g | fis4 g8 a b g | a2. \bar ":|." }
links = \relative c' { \clef bass \key g \major \time 3/4
  <g b d>2 a4 | b2. | c2. | b2. |
  a2. | g2. | d'4 b g | d'4 d, c' }
\score {
  \new PianoStaff << \new Staff \rechts \new Staff \links >>
  \layout { \context { \Score \remove "Bar_number_engraver" } }
}
