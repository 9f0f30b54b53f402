\version "2.24.0"
\include "gregorian.ly"
\include "common.ily"
% Square notation on four red lines, as in the old chant books.
#(set-global-staff-size 22)
\paper { system-system-spacing.basic-distance = #9 }
rood = #(rgb-color 0.72 0.12 0.08)
\markup \fill-line { \with-color \rood \italic \fontsize #-1 "Sequentia" }
chantA = \relative c' { f e f d e c d d \divisioMaior \break }
chantB = \relative c' { f f g f e \[ d c \] e \[ f e d \] \finalis \break }
chant = { \chantA \chantB \chantA \chantB }
verba = \lyricmode {
  Di -- es i -- rae, di -- es il -- la,
  Sol -- vet sae -- clum in fa -- _ vil -- la. _ _
  Quan -- tus tre -- mor est fu -- tu -- rus,
  Quan -- do iu -- dex est ven -- _ tu -- rus. _ _
}
\score {
  <<
    \new VaticanaStaff \with {
      instrumentName = \markup \with-color \rood \fontsize #9 \bold "D"
    } \new VaticanaVoice = "v" { \cadenzaOn \chant }
    \new Lyrics \with { \override LyricText.font-size = #-2.6 } \lyricsto "v" \verba
  >>
  \layout {
    indent = 9\mm
    \context { \VaticanaStaff
      \override StaffSymbol.color = \rood
      \override StaffSymbol.thickness = #1.4
      \override InstrumentName.self-alignment-X = #RIGHT
    }
  }
}
