// SPDX-License-Identifier: MIT
#ifndef TESTS_SUPPORT_CAPTURE_H
#define TESTS_SUPPORT_CAPTURE_H

#include <iostream>
#include <sstream>
#include <string>

// Everything written on std::cout while the object lives, and nothing of it on
// the real standard output.
class sortie_capturee {
  public:
    sortie_capturee() : ancien_(std::cout.rdbuf(flux_.rdbuf())) {}
    ~sortie_capturee() { std::cout.rdbuf(ancien_); }
    sortie_capturee(sortie_capturee const&) = delete;
    sortie_capturee& operator=(sortie_capturee const&) = delete;

    std::string texte() const { return flux_.str(); }

    // What was written since the last call.
    std::string prend()
    {
        std::string s = flux_.str();
        flux_.str("");
        return s;
    }

  private:
    std::ostringstream flux_; // built before ancien_ takes its buffer
    std::streambuf* ancien_;
};

#endif
