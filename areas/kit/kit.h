#pragma once
// Everything a scene unit needs to declare itself with the kit.

#include "areas/kit/bloques.h"
#include "areas/kit/condicion.h"
#include "areas/kit/escena.h"
#include "areas/kit/pasos.h"
