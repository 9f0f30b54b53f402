\version "2.24.0"
\include "common.ily"
% Romantic piano music: Brahms's Lullaby ("Wiegenlied", 1868) set for
% piano, melody over a rocking bass.
#(set-global-staff-size 15)
\paper { system-system-spacing.basic-distance = #12 }
\markup \fill-line { \line { \italic \fontsize #2 "Wiegenlied" \hspace #2 \fontsize #-1 "J. Brahms" } }
rechts = \relative c'' { \clef treble \key ees \major \time 3/4 \partial 4
  g8(\p^"dolce" g | bes4. g8 g4 | bes2) g8( bes | ees4 d4. c8 | c4 bes) f8( g | \break
  aes4 f f8 g | aes2) f8( aes | d8 c bes4 d | ees2.) \bar "||" }
links = { \clef bass \key ees \major \time 3/4 \partial 4
  r4 | ees4 <g bes> <g bes> | ees4 <g bes> <g bes> | aes,4 <c ees> <c ees> | ees4 <g bes> <g bes> |
  bes,4 <d aes> <d aes> | bes,4 <d aes> <d aes> | bes,4 <d aes> <d aes> | ees4 <g bes>2 }
\score {
  \new PianoStaff << \new Staff \rechts \new Staff \links >>
  \layout { \context { \Score \remove "Bar_number_engraver" } }
}
