// The process entry point of a program built on the platform. It is linked
// with FloatPrecision.cpp, which sets the floating-point precision before
// any static object is built.

#include "platform/start/AppModule.h"
#include "platform/vocabulary/Resources.h"

int main(int argc, char** argv) {
    return afx::RunProgram(&g_programResources, argc, argv);
}
