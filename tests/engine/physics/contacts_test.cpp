#include "support/physics_fixture.h"
TEST(Placeholder, Nothing) {}
