// The kinds of bad_input_test.cpp take these cases too.
#include "tests/support/bad_input_posix_table.h"
