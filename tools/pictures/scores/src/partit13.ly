\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% Modern percussion writing, our own piece: changing metres, accents,
% cross-shaped heads for the cymbal.
#(set-global-staff-size 13)
\markup \fill-line { \line { \italic "Tik-tak-boem" \hspace #1 \fontsize #-2 "voor slagwerk" } }
boven = \drummode {
  \time 5/8 cymr8-> hh hh cymr-> hh | \time 7/8 hh8 hh cymr-> hh hh cymr-> hh |
  \time 3/4 \tuplet 3/2 { sn8-> sn sn } sn4 cymr4-> \bar "|." }
onder = \drummode {
  \time 5/8 bd4. bd4 | \time 7/8 bd4 bd4. bd4 | \time 3/4 bd4 r bd }
\score {
  <<
    \new DrumStaff \with { instrumentName = \markup \fontsize #-2 "bekken, trom" } \boven
    \new DrumStaff \with {
      instrumentName = \markup \fontsize #-2 "grote trom"
      drumStyleTable = #percussion-style
      \override StaffSymbol.line-count = #1 } \onder
  >>
  \layout { indent = 14\mm \context { \Score \remove "Bar_number_engraver" } }
}
