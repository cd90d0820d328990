// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// What ends the program when an exception escapes everything (none should: the command line
// and the windows catch every Error). GCC's own handler prints the exception's type, and for
// that links its whole C++ name demangler and printf, a fifth of quillon.com; a Windows
// program has no terminal to print to anyway. Linked as an object into each executable, so
// that it stands in for the run time's.

#include <cstdlib>
#include <exception>
#include <new>
#include <typeinfo>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx

// The run time's own throws. Its versions build std::logic_error and the other exceptions
// that carry a text, which need GCC's copy-on-write string (another 40 KB): the program
// never gives the standard library an index or a length out of range, so those end it as
// an escaped exception would. The exceptions without a text are thrown as usual.
namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_bad_exception() { throw bad_exception(); }
void __throw_logic_error(const char*) { abort(); }
void __throw_domain_error(const char*) { abort(); }
void __throw_invalid_argument(const char*) { abort(); }
void __throw_length_error(const char*) { abort(); }
void __throw_out_of_range(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }
void __throw_runtime_error(const char*) { abort(); }
void __throw_range_error(const char*) { abort(); }
void __throw_overflow_error(const char*) { abort(); }
void __throw_underflow_error(const char*) { abort(); }

}  // namespace std
