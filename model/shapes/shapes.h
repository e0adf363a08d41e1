#pragma once

// Every class of shape.

#include "model/shapes/boring.h"
#include "model/shapes/load.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
