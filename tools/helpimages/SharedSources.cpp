// The generator shares the picture parser, the compressor and the scrambler
// with the program; its target compiles only this folder, so they are
// compiled into it from here.
#include "kit/Cp437.cpp"
#include "app/HelpPicture.cpp"
#include "app/HelpImageCompressor.cpp"
#include "app/HelpImageScrambler.cpp"
