#pragma once

// Every class of shape.

#include "model/boring.h"
#include "model/load.h"
#include "model/slide_face.h"
#include "model/topograph.h"
#include "model/water_level.h"
