\version "2.24.0"
\include "common.ily"
% White mensural notation: a fourteenth-century carol as a singer of
% around 1450 would have read it, in one long line per voice.
#(set-global-staff-size 20)
\paper { system-system-spacing.basic-distance = #11 }
\markup \fill-line { \italic \fontsize #-1 "In dulci iubilo" }
cantus = \relative c' {
  \clef "mensural-c1"
  \time 3/2
  f1 f2 a1 bes2 c1 d2 c1. \bar "|"
  f,1 f2 a1 bes2 c1 d2 c1. \bar "|"
  c1 d2 c1 bes2 a1. a1.
  g1 f2 g1 a2 f1 g2 d1. \bar "|"
  f1 f2 a1 bes2 c1 d2 c1.
  g1 a2 bes1 c2 a1 g2 f1. \bar "|."
}
verba = \lyricmode {
  In dul -- ci iu -- bi -- lo
  nu sin -- get und seit fro
  un -- ser her -- zen won -- ne
  leit in prae -- se -- pi -- o
  und leuch -- tet als die son -- ne
  ma -- tris in gre -- mi -- o
}
\score {
  <<
    \new MensuralStaff \new MensuralVoice = "v" \cantus
    \new Lyrics \with { \override LyricText.font-size = #-2.5 } \lyricsto "v" \verba
  >>
  \layout {
    \context { \MensuralStaff
      \override StaffSymbol.thickness = #1.4
      \remove "Bar_engraver"
    }
    \context { \Score
      \remove "Bar_number_engraver"
      \override SpacingSpanner.spacing-increment = #0.9
      \override SpacingSpanner.shortest-duration-space = #1.2
    }
  }
}
