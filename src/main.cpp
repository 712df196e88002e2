// MRV: the program's entry point hands its arguments to the start-up.
#include "game/StartUp.hpp"

int main(int argc, char** argv) { return mrv::runGame(argc, argv); }
