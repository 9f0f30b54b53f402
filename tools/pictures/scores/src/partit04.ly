\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% A Renaissance dance in four parts: the "Branle de l'Official" from
% Thoinot Arbeau's dance book (1589), set with old clefs and note heads.
#(set-global-staff-size 16)
\markup \fill-line { \italic \fontsize #1 "Branle de l'Official" }
oud = {
  \override NoteHead.style = #'baroque
  \override Staff.TimeSignature.style = #'mensural
  \time 2/2
}
sup = \relative c'' { \oud \clef "petrucci-g"
  g4 g a8 g fis e | d2. d4 | e g g fis | g2 g |
  d'4. c8 b c d b \bar "|" }
alt = \relative c' { \oud \clef "petrucci-c1"
  d4 d e c | b2. b4 | c d e d | d2 d |
  g4 g g g }
ten = \relative c' { \oud \clef "petrucci-c3"
  b4 b c a | g2. g4 | g b c a | b2 b |
  b4 g d' b }
bas = \relative c { \oud \clef "petrucci-f"
  g4 g c, c | g'2. g4 | c, b a d | g,2 g |
  g'4 e g g }
\score {
  <<
    \new Staff \with { instrumentName = "S." } \sup
    \new Staff \with { instrumentName = "A." } \alt
    \new Staff \with { instrumentName = "T." } \ten
    \new Staff \with { instrumentName = "B." } \bas
  >>
  \layout {
    indent = 5\mm
    \context { \Score \remove "Bar_number_engraver" }
    \context { \Staff \override InstrumentName.font-shape = #'italic \override InstrumentName.font-size = #-1.5 }
  }
}
