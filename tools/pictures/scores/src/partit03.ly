\version "2.24.0"
\include "common.ily"
\paper { system-count = #3 }
% French lute tablature: letters on the courses (a = open, b = first fret,
% ...), the rhythm written above; the tune is Greensleeves.
#(set-global-staff-size 18)
\paper { system-system-spacing.basic-distance = #9 }
\markup \fill-line { \italic \fontsize #-1 "Greenesleeves" }
luitstemming = \stringTuning <g, c f a d' g'>
melodie = \relative c' {
  \time 3/4 \partial 4
  a4 | c2 d4 | e4. f8 e4 | d2 b4 | g4. a8 b4 |
  c2 a4 | a4. gis8 a4 | b2 gis4 | e2 a4 |
  c2 d4 | e4. f8 e4 | d2 b4 | g4. a8 b4 |
  c4 b a | gis4. fis8 gis4 | a2. \bar "|."
}
bas = {
  \partial 4
  a,4 | a,2. | c2. | g,2. | e2. |
  a,2. | f2. | e2. | e2. |
  a,2. | c2. | g,2. | e2. |
  a,2 f4 | e2. | a,2.
}
\score {
  <<
    % rhythm signs above the tablature, as the lute books print them
    \new RhythmicStaff \with {
      \override StaffSymbol.line-count = #0
      \remove "Time_signature_engraver"
      \remove "Bar_engraver"
      \override NoteHead.transparent = ##t
      \override NoteHead.no-ledgers = ##t
      \override Stem.direction = #UP
      \override Stem.length = #5
      \override VerticalAxisGroup.default-staff-staff-spacing.basic-distance = #3
    } \melodie
    \new TabStaff \with {
      tablatureFormat = #fret-letter-tablature-format
      stringTunings = \luitstemming
      \override StaffSymbol.thickness = #1.3
      \remove "Clef_engraver"
      \remove "Time_signature_engraver"
    } << \new TabVoice \melodie \new TabVoice \bas >>
  >>
  \layout { \context { \Score
    \remove "Bar_number_engraver"
    \override SpacingSpanner.base-shortest-duration = #(ly:make-moment 1/8) } }
}
