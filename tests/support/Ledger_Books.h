#pragma once
// The sample books live beside the tests and the benchmark, which share them.
#include "books/Ledger_Books.h"
