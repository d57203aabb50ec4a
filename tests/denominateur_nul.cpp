// Builds a rationnel with a zero denominator; nothing after it may run.
#include <iostream>

#include "rationnel/rationnel.h"

int main()
{
    rationnel r(3, 0);
    std::cout << "after the construction: " << r << std::endl;
    return 0;
}
