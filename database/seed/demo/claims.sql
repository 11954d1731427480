-- Claims of two demo policies over two claim years; feature 2 of the warehouse claim is a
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
