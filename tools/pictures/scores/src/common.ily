% Shared settings for the score pictures: no tagline, no page numbers,
% thin margins; the page size itself comes from size.ily, written by make.
\include "size.ily"
\paper {
  #(set-paper-size "bild")
  top-margin = 2\mm
  bottom-margin = 2\mm
  left-margin = 2.5\mm
  right-margin = 2.5\mm
  indent = 0
  short-indent = 0
  tagline = ##f
  print-page-number = ##f
  ragged-bottom = ##f
  ragged-last-bottom = ##f
  ragged-last = ##f
  page-count = #1
}
\header { tagline = ##f }
% Thicker lines so the staves survive the scaling down to screen size.
\layout {
  \context { \Staff \override StaffSymbol.thickness = #1.5 }
  \context { \Score \override BarLine.hair-thickness = #2.2 }
}
