#pragma once
#include <string>

#include "editors/bacnet/UBACnetSlaveSetAccess.h"
#include "editors/can/UReceiveCAN.h"
#include "editors/can/UTransmitCAN.h"
#include "support/RuleWindowHarness.h"
#include "editors/canopen/USet_PDO_Access.h"
#include "editors/canopen/USet_SDO_Client_Access.h"
#include "editors/canopen/USet_SDO_Server_Access.h"
#include "editors/knx/UKNXAccess.h"
#include "editors/mqtt/UMQTT_Set_Topic.h"
#include "editors/snmp/USNMP_Trap_Access.h"
#include "workspace/UComon.h"

// The family rule windows that the frame serves alone, each with the golden file its own tests
// keep (a path below the test data folder) and a harness of its own.
template <class TWindow, class TCheck>
void With_Golden(std::string& FilePath, const std::string& Golden, const TCheck& Check)
{
    TRuleWindowHarness<TWindow> h{FilePath, Golden.substr(Golden.rfind('/') + 1)};
    Check(h, Golden);
}

// Check(harness, golden) for every one of them.
template <class TCheck> void For_Each_Rule_Window_Golden(const TCheck& Check)
{
    With_Golden<TFSet_SDO_Server_Access>(File_SDO_Server_CANopen, "canopen/golden/SDO_Server_CANopen.xml",
                                         Check);
    With_Golden<TFSet_SDO_Client_Access>(File_SDO_Client_CANopen, "canopen/golden/SDO_Client_CANopen.xml",
                                         Check);
    With_Golden<TFSet_PDO_Access>(File_PDO_CANopen, "canopen/golden/PDO_CANopen.xml", Check);
    With_Golden<TFReceiveCAN>(File_CAN_Rec_Frames, "can/golden/CAN_Rec_Frames.xml", Check);
    With_Golden<TFTransmitCAN>(File_CAN_Send_Frames, "can/golden/CAN_Send_Frames.xml", Check);
    With_Golden<TFKNXAccess>(File_KNX_SetAccess, "knx/golden/KNX_SetAccess.xml", Check);
    With_Golden<TFMQTT_Set_Topic>(File_MQTT_Set_Topic, "mqtt/golden/MQTT_Set_Topic.xml", Check);
    With_Golden<TFSNMP_Trap_Access>(File_SNMP_Trap, "snmp/golden/SNMP_Trap.xml", Check);
    With_Golden<TFBACnetSlaveSetAccess>(File_BACnet_Slave_SetAccess,
                                        "bacnet/golden/BACnet_Slave_SetAccess.xml", Check);
}
