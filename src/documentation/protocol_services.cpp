#include "documentation/protocol_services.h"

TProtocolServices& ProtocolServices()
{
    static TProtocolServices services;
    return services;
}

TProtocolWindowLinks& ProtocolWindowLinks()
{
    static TProtocolWindowLinks links;
    return links;
}
