-- Claims of three demo policies over two claim years; feature 2 of the warehouse claim is a
-- recovery (a negative paid amount). The other demo policies have none.
INSERT INTO tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, claim_year_no, claim_no, feature_no,
                    occurred_dt, claimant_nm, claim_desc_txt, paid_amt, reserve_amt, claim_status_cd, handler_cd,
                    currency_cd)
VALUES ('001', 'P000000002', 0, '000000', 2026, 'C26000101', 1, '2026-05-10T00:00:00.000', 'Li Wang',
        'Visitor slipped on the shop floor', 12000.00, 3000.00, 'O', 'demo', 'CNY'),
       ('001', 'P000000002', 0, '000000', 2026, 'C26000101', 2, '2026-05-10T00:00:00.000', 'Li Wang',
        'Recovery from the cleaning contractor', -2500.00, 0.00, 'C', 'demo', 'CNY'),
       ('001', 'P000000005', 0, '000000', 2026, 'C26000214', 1, '2026-08-03T00:00:00.000', 'Great Wall Logistics Ltd',
        'Water damage in the Tianjin warehouse', 45800.00, 0.00, 'C', 'demo', 'CNY'),
       ('001', 'P000000005', 0, '000000', 2027, 'C27000009', 1, '2026-12-20T00:00:00.000', 'Great Wall Logistics Ltd',
        'Forklift fire in the loading bay', 0.00, 18000.00, 'O', 'demo', 'CNY');

-- The cash-in-transit fleet's policy P000000269: an armoured van rear-ended (own damage paid in
-- two parts, the third party's damage reserved) and a windscreen claim closed.
INSERT INTO tclaim (policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, claim_year_no, claim_no, feature_no,
                    occurred_dt, claimant_nm, claim_desc_txt, paid_amt, reserve_amt, claim_status_cd, handler_cd,
                    currency_cd, fault_cd, recovery_amt, driver_first_nm, driver_last_nm, item_no, veh_make_nm,
                    veh_model_nm, veh_year_no, engine_no, chassis_no, license_no, ctpl_no, coverage_desc_txt,
                    third_party_fg, tp_insured_fg)
VALUES ('001', 'P000000269', 0, '000000', 2026, 'C26026901', 1, '2026-03-18T00:00:00.000', 'Great Wall Logistics Ltd',
        'Armoured van rear-ended at a junction', 18500.00, 0.00, 'O', 'demo', 'CNY', '1', 6000.00, 'Zhao', 'Lei', '1',
        'Iveco', 'Daily Armoured', '2023', 'F1C4481', 'ZCFC65A0005123456', 'JIN-A 8X261', 'CTPL-2025-0091',
        'Own Damage', 'Y', 'Y'),
       ('001', 'P000000269', 0, '000000', 2026, 'C26026901', 2, '2026-03-18T00:00:00.000', 'Tianjin Taxi Co',
        'Armoured van rear-ended at a junction', 0.00, 9000.00, 'O', 'demo', 'CNY', '1', 0.00, 'Zhao', 'Lei', '1',
        'Iveco', 'Daily Armoured', '2023', 'F1C4481', 'ZCFC65A0005123456', 'JIN-A 8X261', 'CTPL-2025-0091',
        'Third Party Property Damage', 'Y', 'Y'),
       ('001', 'P000000269', 0, '000000', 2026, 'C26026902', 1, '2026-07-02T00:00:00.000', 'Great Wall Logistics Ltd',
        'Windscreen cracked by a stone', 2400.00, 0.00, 'C', 'demo', 'CNY', '3', 0.00, 'Sun', 'Mei', '2', 'Iveco',
        'Daily Armoured', '2024', 'F1C5520', 'ZCFC65A0005123999', 'JIN-A 8X262', 'CTPL-2025-0092', 'Glass', 'N', 'N');
INSERT INTO tclmpay (claim_no, feature_no, payment_no, payment_dt, payment_amt)
VALUES ('C26026901', 1, 1, '2026-04-10T00:00:00.000', 12000.00),
       ('C26026901', 1, 2, '2026-05-22T00:00:00.000', 6500.00),
       ('C26026902', 1, 1, '2026-07-20T00:00:00.000', 2400.00);
