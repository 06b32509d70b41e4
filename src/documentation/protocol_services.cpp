/*
 * Hands each caller the same set of slots, created empty on first use.
 */
#include "documentation/protocol_services.h"

TProtocolServices& ProtocolServices()
{
    static TProtocolServices services;
    return services;
}
