#pragma once

// zentari's music notation (files data/music/*.mml, shared pieces *.inc).
//
//   file      = { line }                      ; ';' starts a comment anywhere outside quotes
//   line      = directive | macro | track
//   directive = "#tempo" number               ; quarter notes per minute, 30..300 (required)
//             | "#title" '"' text '"'
//             | "#include" '"' file '"'       ; read in place, relative to the music folder
//   macro     = "!" name ( "=" | "+=" ) body  ; += continues a macro on the next line
//   track     = channel [digit] body          ; channel A..P = MIDI channel 1..16, J = drums;
//                                             ; lines of one track join; A and A2 are two
//                                             ; voices on the same channel
//   body      = { command }
//   command   = note | rest | chord | key | setting | loop | "!" name | "|"
//                                             ; "|" is a bar line: an error unless the track
//                                             ; stands at the start of a 4/4 bar
//   note      = ( "a".."g" ) { "+" | "#" | "-" } length     ; sharp, sharp, flat
//   rest      = "r" length
//   key       = "n" 0..127 [ "," length ]     ; a MIDI key as it is (drums)
//   chord     = "'" { note-letter accidentals | ">" | "<" } "'" length
//                                             ; octave marks inside shift the later notes only
//   length    = part { "^" part }             ; ^ ties
//   part      = [ divisor ] { "." }           ; divisor of a whole note (1..192 dividing 1920);
//                                             ; none = the default length
//   setting   = "o" 0..9                      ; octave (o4 c = middle C, key 60)
//             | ">" | "<"                     ; octave up / down
//             | "l" divisor { "." }           ; default length
//             | "v" 1..127                    ; velocity of the next notes
//             | "q" 1..8                      ; notes sound q/8 of their length
//             | "k" [+|-] 0..36               ; transpose in semitones (not applied to "n")
//             | "@" 0..127                    ; GM program (on J: the drum kit)
//             | "V" 0..127 | "p" 0..127       ; channel volume, pan
//             | "y" 0..127 "," 0..127         ; any controller (91 reverb, 93 chorus, 11 ...)
//   loop      = "[" body [ ":" body ] "]" [ 1..256 ]
//                                             ; repeat (2 times by default); the last pass
//                                             ; stops at ":"
//
// Every track of a piece must come out the same length: the piece loops as a whole.

#include <string>
#include <string_view>

#include "MmlDocument.h"
#include "Score.h"

namespace audiogen {

struct MmlResult {
    Score score;
    // Empty on success, else "file:line: what was wrong".
    std::string error;
    bool Ok() const { return error.empty(); }
};

class MmlParser {
  public:
    static MmlResult Parse(std::string_view text, const std::string& file,
                           const IncludeLoader& loader);
};

}  // namespace audiogen
