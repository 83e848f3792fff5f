#include "support/physics_fixture.h"
