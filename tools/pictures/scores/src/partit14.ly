\version "2.24.0"
\include "common.ily"
\paper { system-count = #1 }
% A modern score of our own: no key, changing metres, clusters, a
% glissando, extreme dynamics and a held silence.
#(set-global-staff-size 11)
\markup \fill-line { \line { \italic \fontsize #1 "Nachtvlucht" } }
fluit = \relative c''' { \time 5/8 r8 \tuplet 3/2 { a16\ppp( bes gis } fis'4.\fermata) |
  \time 3/4 d,2:32\sfz\> \glissando g,4\! | \time 7/8 r4 cis'8-. c-. b4.->\fff \bar "|." }
klarinet = \relative c'' { \time 5/8 es4.\pp ~ es4 | \time 3/4 \tuplet 5/4 { f16( e dis d cis } c2\<) |
  \time 7/8 bes'8-> a-> aes-> g4.\ff ~ g8 }
rechts = \relative c'' { \clef treble \time 5/8 <c des d ees f>4.\sfz r4 | \time 3/4 r4 <g' aes bes>2\pp |
  \time 7/8 <fis, g gis a bes b>8-> r <e' f>-> r r4. }
links = \relative c { \clef bass \time 5/8 <c, cis d dis e>4.\sfz r4 | \time 3/4 r4 fis2 |
  \time 7/8 g8-> r des'-> r r4. }
\score {
  <<
    \new Staff \with { instrumentName = "Fluit" } \fluit
    \new Staff \with { instrumentName = "Klarinet" } \klarinet
    \new PianoStaff \with { instrumentName = "Piano" } << \new Staff \rechts \new Staff \links >>
  >>
  \layout { indent = 12\mm
    \context { \Score \remove "Bar_number_engraver" }
    \context { \Staff \override InstrumentName.font-size = #-1 } }
}
