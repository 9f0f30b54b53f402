\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% A baroque solo concerto: the opening of "Spring" from Vivaldi's Four
% Seasons, solo violin over a figured bass.
#(set-global-staff-size 16)
\markup \fill-line { \line { \italic "La Primavera" \hspace #1 \fontsize #-2 "Allegro" } }
viool = \relative c'' { \clef treble \key e \major \time 4/4 \partial 4
  e4 | gis8 gis gis fis16 e b'4. b16 a | gis8 gis gis fis16 e b'4. b16 a \bar "|" }
bc = \relative c { \clef bass \key e \major \time 4/4 \partial 4
  e4 | e e e e | e e e e }
cijfers = \figuremode { s4 | <5>4 s s s | <6>4 s <6> s }
\score {
  <<
    \new Staff \with { instrumentName = \markup \italic \fontsize #-2 "Vl." } \viool
    \new Staff \with { instrumentName = \markup \italic \fontsize #-2 "B. c." } \bc
    \new FiguredBass \cijfers
  >>
  \layout { indent = 7\mm \context { \Score \remove "Bar_number_engraver" } }
}
